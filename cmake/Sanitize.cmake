# BROVIK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over every
# target, any report ending the program, with bounds checks of arrays (also
# those that end a struct: GCC checks them only with bounds-strict, clang's
# bounds does already) and of the standard containers. The sanitizer test run
# and the fuzzer both build with it.
option(BROVIK_SANITIZE "Build everything under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(BROVIK_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(bounds_check bounds-strict)
  else()
    set(bounds_check bounds)
  endif()
  set(sanitizer_flags -fsanitize=address,undefined,${bounds_check} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizer_flags})
  add_link_options(${sanitizer_flags})
  # The benchmarks take Google Benchmark's portable DoNotOptimize: instrumented,
  # the inline-assembly one loses its value.
  add_compile_definitions(_GLIBCXX_ASSERTIONS BENCHMARK_HAS_NO_INLINE_ASSEMBLY)
endif()
