# BROVIK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over every
# target, any report ending the program, with bounds checks of arrays (also
# those that end a struct: GCC checks them only with bounds-strict, clang's
# bounds does already) and of the standard containers. The sanitizer test run
# and the fuzzer both build with it. The flags go into CMAKE_CXX_FLAGS, so
# they reach the link too, and the projects that the tests build against an
# installed engine.
option(BROVIK_SANITIZE "Build everything under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(BROVIK_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(bounds_check bounds-strict)
  else()
    set(bounds_check bounds)
  endif()
  string(APPEND CMAKE_CXX_FLAGS
    " -fsanitize=address,undefined,${bounds_check} -fno-sanitize-recover=all -fno-omit-frame-pointer"
    " -D_GLIBCXX_ASSERTIONS"
    # The benchmarks take Google Benchmark's portable DoNotOptimize:
    # instrumented, the inline-assembly one loses its value.
    " -DBENCHMARK_HAS_NO_INLINE_ASSEMBLY")
endif()
