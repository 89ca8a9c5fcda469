#pragma once

#include <functional>
#include <string>

/// Always a POST, with or without a body.
struct HttpRequest {
    std::string url;
    std::string body{};
    std::string contentType{};
    int timeoutSeconds = 10;
};

struct HttpResponse {
    /// The HTTP status, or 0 when no answer came.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

namespace HttpClient {

/// Sends in the background. The callback runs once, on the engine thread, at the start of a later frame.
void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);

/// Waits until every request has its answer.
void waitForAll();

} // namespace HttpClient
