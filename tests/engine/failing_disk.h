/*
 * Puts itself in front as SQLite's default file layer when constructed and gives the place back
 * when destroyed. An opened file is a small header followed, in the same block of memory, by the
 * real layer's file. Calls are passed on to that one, but writes and syncs first ask the disk's
 * counters whether to fail. Counters and method table belong to the disk object and are shared by
 * its files, without locking, so connections opened through it must be closed before it goes.
 */
#pragma once
// A disk that fails on command: an SQLite file layer over the usual one that, while it is in use,
// makes chosen writes or syncs fail as a full disk would. Tests put it in front for their scope.

#include <sqlite3.h>

#include <cstring>

namespace enginetest {

class FailingDisk {
 public:
  // Lets `pass` writes (and syncs) through, then fails the next `fail` of them.
  void FailAfter(int pass, int fail) {
    // A new order replaces what was left of the old one, while the totals of seen and failed calls
    // run on.
    pass_ = pass;
    fail_ = fail;
  }
  // Fails every write from now on until told otherwise.
  void FailAll() { FailAfter(0, 1 << 30); }
  void Heal() { FailAfter(0, 0); }
  int Failed() const { return failed_; }
  // Writes and syncs seen so far, failed or not.
  int Seen() const { return seen_; }

  FailingDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    // Copying the whole layer keeps the real functions for deleting, checking and naming files;
    // only opening is replaced.
    vfs_ = *real_;
    vfs_.zName = "failing-disk";
    vfs_.pAppData = this;
    // SQLite allocates this many bytes for each file, so it must cover the header and the real
    // layer's file behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    // The 1 makes this the default, so connections that name no layer go through it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FailingDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // SQLite holds the address of vfs_, and vfs_ points back to this object, so a copy would not be
  // the registered disk.
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

 private:
  struct File {
    // Must stay first: SQLite knows the file by a pointer to this part, and Of casts that pointer
    // back to the whole.
    sqlite3_file base;
    FailingDisk* disk;
    sqlite3_file* real;
  };

  // True when this write should fail.
  bool Fails() {
    ++seen_;
    // Passes are used up before failures. After FailAfter(2, 1), calls one and two go through, the
    // third fails and the fourth goes through again.
    if (pass_ > 0) {
      --pass_;
      return false;
    }
    if (fail_ > 0) {
      --fail_;
      ++failed_;
      return true;
    }
    return false;
  }

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FailingDisk*>(vfs->pAppData);
    File* shim = Of(file);
    shim->disk = disk;
    // The real file starts right behind the header, in the extra bytes asked for through szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // The real layer is handed itself, not the copy, because the copy's pAppData now points to
    // this disk.
    const int code = disk->real_->xOpen(disk->real_, name, shim->real, flags, outFlags);
    // SQLite closes any file whose methods are set, even after a failed open, so a file the real
    // layer left without methods must stay without them here.
    if (shim->real->pMethods == nullptr) {
      shim->base.pMethods = nullptr;
      return code;
    }
    // Starting from the real table keeps its version number, which tells SQLite whether the
    // shared-memory and mapping methods may be called.
    disk->methods_ = *shim->real->pMethods;
    disk->methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    disk->methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    disk->methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      // Fails before the real file is touched, so none of the bytes of a failed write reach it.
      if (Of(f)->disk->Fails()) return SQLITE_FULL;
      return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    };
    disk->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    disk->methods_.xSync = [](sqlite3_file* f, int flags) {
      if (Of(f)->disk->Fails()) return SQLITE_IOERR_FSYNC;
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    disk->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    disk->methods_.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    disk->methods_.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    disk->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    disk->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    disk->methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    disk->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    disk->methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    disk->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    disk->methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    disk->methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
      return Real(f)->pMethods->xShmUnmap(Real(f), remove);
    };
    disk->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
      return Real(f)->pMethods->xFetch(Real(f), o, n, out);
    };
    disk->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    };
    shim->base.pMethods = &disk->methods_;
    return code;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int pass_ = 0, fail_ = 0, failed_ = 0, seen_ = 0;
};

}  // namespace enginetest
