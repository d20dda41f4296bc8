// SDL's sound reaches into two of emscripten's own JavaScript helpers: it wakes the page's audio on
// the first touch with autoResumeAudioContext and calls its mixer through dynCall. Naming them as
// the dependencies of this empty function brings them into the page.
mergeInto(LibraryManager.library, {
  pisti_sound_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  pisti_sound_helpers: function () {},
});
