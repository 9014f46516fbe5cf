# 64-bit Arm Linux (glibc), under qemu-aarch64.
set(triplet aarch64-linux-gnu)
set(processor aarch64)
set(qemu_target aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
