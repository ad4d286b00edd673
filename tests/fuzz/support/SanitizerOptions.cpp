// Linked into every fuzz target: undefined behaviour stops the run like a
// crash does, so the fuzzer keeps the input, instead of printing a line and
// going on (the libraries are built with recoverable checks).

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
