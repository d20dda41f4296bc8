# Optimised builds get the hardening Debian builds its packages with (what dpkg-buildflags gives,
# with bind-now): stack protector, fortified C library calls, format checks, full RELRO and a
# position-independent executable. It is set here, so that a plain `cmake -DCMAKE_BUILD_TYPE=Release`
# gets it as well as the presets and the package.
option(PISTI_HARDENING "Harden Release and RelWithDebInfo builds (stack protector, fortify, RELRO, bind-now, PIE)" ON)

# The sanitizers bring checks of their own and do not mix with fortified calls; WebAssembly has no
# such linker.
if(PISTI_HARDENING AND NOT PISTI_SANITIZE AND NOT EMSCRIPTEN)
  set(pisti_optimised "$<CONFIG:Release,RelWithDebInfo>")
  add_compile_options("$<${pisti_optimised}:-fstack-protector-strong>" "$<${pisti_optimised}:-Wformat>"
                      "$<${pisti_optimised}:-Werror=format-security>")
  # A packager who sets its own level (dpkg-buildflags' CPPFLAGS) keeps it.
  if(NOT "$ENV{CPPFLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_C_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions("$<${pisti_optimised}:_FORTIFY_SOURCE=2>")
  endif()
  add_link_options("$<${pisti_optimised}:LINKER:-z,relro>" "$<${pisti_optimised}:LINKER:-z,now>")
  # Position-independent executables, their static libraries compiled as such: -fPIE, not the
  # -fPIC that CMake's POSITION_INDEPENDENT_CODE gives libraries, which costs the simulator 5 %
  # in calls that may no longer be bound at link time.
  add_compile_options("$<${pisti_optimised}:-fPIE>")
  add_link_options("$<$<AND:${pisti_optimised},$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>>:-pie>")
  set(PISTI_HARDENED "$<BOOL:${pisti_optimised}>")
else()
  set(PISTI_HARDENED 0)
endif()
