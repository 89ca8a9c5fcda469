/*
 * Runs each POST on a thread of its own and brings the answer back through the Director. send()
 * stores a future next to its callback; when a frame ends, Requests looks through the futures
 * without blocking and posts the finished ones, and the callback runs from there. A std::exception
 * thrown while sending becomes a response with status 0 and an error text.
 */
#include "platform/engine/HttpClient.h"

#include "platform/engine/Director.h"

#include <httplib.h>

#include <future>
#include <list>

namespace {

using Callback = std::function<void(const HttpResponse&)>;

HttpResponse perform(const HttpRequest& request) {
    const size_t host = request.url.find("://");
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
        return {.error = "not a web address: " + request.url};
    // For the scheme "https" host is 5, so the search starts at 8, behind the scheme's own
    // slashes. Everything from the slash it finds is the path, query included.
    const size_t slash = request.url.find('/', host + 3);
    const std::string path = slash == std::string::npos ? "/" : request.url.substr(slash);

    // Without a slash the position is npos, and substr then takes the whole address.
    httplib::Client client(request.url.substr(0, slash));
    if (!client.is_valid()) return {.error = "not a web address: " + request.url};
    client.set_connection_timeout(request.timeoutSeconds);
    client.set_read_timeout(request.timeoutSeconds);
    client.set_write_timeout(request.timeoutSeconds);
    // The plain form would call a body without a type text/plain; this one sends only its length.
    const httplib::Result result =
        request.contentType.empty() ? client.Post(
                                          path, request.body.size(),
                                          [&request](size_t offset, size_t length, httplib::DataSink& sink) {
                                              // The body is read in place, which works because
                                              // Post returns only when the exchange is over, while
                                              // request still lives.
                                              sink.write(request.body.data() + offset, length);
                                              return true;
                                          },
                                          "")
                                    : client.Post(path, request.body, request.contentType);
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

/// Hands answers over only when a frame ends, so that none overtakes the frame that asked for it, however the
/// threads happen to be scheduled.
class Requests : public FrameHook {
public:
    Requests() { Director::getInstance()->addFrameHook(this); }

    void add(HttpRequest request, Callback callback) {
        // The request moves into the thread's own state, so the caller's strings need not live on.
        // The async policy matters: a deferred future would never report ready in endFrame().
        m_inFlight.push_back(
            {std::async(std::launch::async, performSafely, std::move(request)), std::move(callback)});
    }

    void endFrame() override {
        m_inFlight.remove_if([](InFlight& request) {
            // Waiting for zero seconds only asks whether the answer is there, so a slow server
            // does not hold up the frame.
            if (request.response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            handOver(request);
            return true;
        });
    }

    void waitForAll() {
        // Takes the list out first, then blocks on each future in the order of sending.
        for (InFlight& request : std::exchange(m_inFlight, {}))
            handOver(request);
    }

private:
    struct InFlight {
        std::future<HttpResponse> response;
        Callback callback;
    };

    static void handOver(InFlight& request) {
        // get() uses the future up, so a request can be handed over only once; both callers drop
        // it afterwards.
        Director::getInstance()->post([response = request.response.get(),
                                       callback = std::move(request.callback)] { callback(response); });
    }

    std::list<InFlight> m_inFlight;
};

Requests& requests() {
    static auto* instance = new Requests; // lives as long as the director that calls it
    return *instance;
}

} // namespace

void HttpClient::send(HttpRequest request, Callback callback) {
    requests().add(std::move(request), std::move(callback));
}

void HttpClient::waitForAll() {
    requests().waitForAll();
}
