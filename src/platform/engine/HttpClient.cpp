#include "platform/engine/HttpClient.h"

#include "platform/engine/Director.h"

#include <httplib.h>

#include <future>

namespace {

std::vector<std::future<void>> g_inFlight;

HttpResponse perform(const HttpRequest& request) {
    const size_t host = request.url.find("://");
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
        return {.error = "not a web address: " + request.url};
    const size_t slash = request.url.find('/', host + 3);
    const std::string path = slash == std::string::npos ? "/" : request.url.substr(slash);

    httplib::Client client(request.url.substr(0, slash));
    if (!client.is_valid()) return {.error = "not a web address: " + request.url};
    client.set_connection_timeout(request.timeoutSeconds);
    client.set_read_timeout(request.timeoutSeconds);
    client.set_write_timeout(request.timeoutSeconds);
    const httplib::Result result = client.Post(path, request.body, request.contentType);
    if (!result) return {.error = httplib::to_string(result.error())};
    return {.status = result->status, .body = result->body};
}

HttpResponse performSafely(const HttpRequest& request) {
    try {
        return perform(request);
    } catch (const std::exception& error) { // a port out of range, for one
        return {.error = error.what()};
    }
}

} // namespace

void HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> callback) {
    std::erase_if(g_inFlight, [](const auto& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    g_inFlight.push_back(
        std::async(std::launch::async, [director = Director::getInstance(), request = std::move(request),
                                        callback = std::move(callback)]() mutable {
            director->post(
                [response = performSafely(request), callback = std::move(callback)] { callback(response); });
        }));
}

void HttpClient::waitForAll() {
    g_inFlight.clear();
}
