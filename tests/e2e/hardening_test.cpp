// Optimised builds carry Debian's hardening, whoever configured them: the programs are
// position-independent, fully RELRO and bound at start, and call the C library's checked functions.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using e2e::RunCommand;

TEST(Hardening, BothProgramsAreBuiltHardened) {
  if (!PISTI_HARDENED) GTEST_SKIP() << "not an optimised, hardened build";
  if (!e2e::HaveTool("readelf")) GTEST_SKIP() << "readelf is not installed";
  for (const std::string program : {PISTI_BINARY, PISTI_SIM_BINARY}) {
    SCOPED_TRACE(program);
    const std::string headers = RunCommand("readelf -lW " + program).output;
    const std::string dynamic = RunCommand("readelf -dW " + program).output;
    const std::string symbols = RunCommand("readelf --dyn-syms -W " + program).output;
    EXPECT_NE(headers.find("Position-Independent Executable"), std::string::npos) << headers.substr(0, 300);
    EXPECT_NE(headers.find("GNU_RELRO"), std::string::npos);
    EXPECT_NE(dynamic.find("BIND_NOW"), std::string::npos) << "-z now";
    EXPECT_NE(symbols.find("__stack_chk_fail"), std::string::npos) << "the stack protector";
    std::size_t fortified = 0;
    for (std::size_t at = symbols.find("_chk@"); at != std::string::npos; at = symbols.find("_chk@", at + 1))
      ++fortified;
    EXPECT_GE(fortified, 2u) << "fortified C library calls besides the stack protector";
  }
}

}  // namespace
