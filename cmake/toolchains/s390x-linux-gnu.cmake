# IBM Z Linux (glibc), a big-endian target, under qemu-s390x.
set(triplet s390x-linux-gnu)
set(processor s390x)
set(qemu_target s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
