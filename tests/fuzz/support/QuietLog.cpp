// Linked into every fuzz target: hostile input is logged about by the
// thousand, and writing it all out would only slow the run down.

#include "engine/core/Log.h"

namespace {

const bool quiet = [] {
    engine::Log::SetSink(nullptr);
    return true;
}();

} // namespace
