# The fuzz targets: each is fuzz/fuzz_NAME.cpp with a corpus in corpus/NAME.
# The fuzzing build (fuzz/CMakeLists.txt) and the ordinary build's replay
# tests (tests/CMakeLists.txt) both take the list from here.
set(KV_FUZZ_TARGETS versionresource entryrules numberformat calcengine)
