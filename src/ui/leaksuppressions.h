// The leak checker's suppressions for third-party libraries (the same list as cmake/lsan.supp),
// built into the sanitizer build so that a normal quit of the program exits 0 and a leak of ours
// stands out. Include this header in exactly one file of each program.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libxcb.so\n"
           "leak:libX11.so\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n";
}
#endif
