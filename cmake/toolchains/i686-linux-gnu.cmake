# 32-bit x86 Linux (glibc), built by the host's GCC with -m32 (Debian's
# g++-12-multilib) and run directly. Debian keeps the kernel's asm headers in
# the x86-64 include folder, and the link that lets -m32 find them comes with
# gcc-multilib, which does not install beside the cross compilers: that
# folder is searched last, and its asm headers serve both word sizes.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_C_FLAGS_INIT "-m32 -idirafter /usr/include/x86_64-linux-gnu")
set(CMAKE_CXX_FLAGS_INIT "-m32 -idirafter /usr/include/x86_64-linux-gnu")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
