#pragma once
// What goes with every load of the primary ad service, and why a load failed.

#include <string>
#include <vector>

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};
