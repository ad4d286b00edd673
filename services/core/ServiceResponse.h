#pragma once
// ServiceResponse: the answer to one ServiceRequest: an HTTP status and a JSON body.

#include <string>

namespace services {

struct ServiceResponse {
    int status = 200;
    std::string body;
};

} // namespace services
