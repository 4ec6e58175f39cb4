#include "support/loopback_server.h"

#include <httplib.h>

#include <utility>

namespace Quorlin {

struct LoopbackServer::State {
    // Not a status that is ever sent: it marks a path whose requests are held back.
    static constexpr int kStall = 0;
    static constexpr int kRedirect = 302;
    struct Answer {
        int status = 404;
        std::string text = "not found";
    };

    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a request that is still stalled.
        requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        // Waiting releases the mutex, which lets `Serve` replace the answer. The condition looks
        // the path up anew each time, and an unknown path gets the default 404 entry.
        ended.wait(lock, [&] { return isEnding || answers[request.path].status != kStall; });
        if (isEnding) return;
        const Answer answer = answers[request.path];
        if (answer.status == kRedirect) return response.set_redirect(answer.text);
        response.status = answer.status;
        response.set_content(answer.text, "application/octet-stream");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool isEnding = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    // Makes HTTP clients that honour this variable connect directly, even where a proxy is
    // configured.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto respond = [this](const auto& request, auto& response) { m_State->Respond(request, response); };
    auto& server = m_State->server;
    // A kept connection would hold up the server's end.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true).Get(".*", respond).Post(".*", respond);
    // Binding here, before the thread starts, means the port is known and a failure can be thrown
    // to the caller.
    m_State->port = server.bind_to_any_port("127.0.0.1");
    if (m_State->port < 0) throw std::runtime_error("no loopback port is free");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The order matters: stalled handlers are released first, because the server cannot finish,
    // nor its thread be joined, while one still waits.
    std::unique_lock lock(m_State->mutex);
    m_State->isEnding = true;
    lock.unlock();
    m_State->ended.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_State->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    std::unique_lock lock(m_State->mutex);
    m_State->answers[path] = {status, std::move(body)};
    lock.unlock();
    // Wakes every stalled request, and those for other paths go back to waiting.
    m_State->ended.notify_all();
}

void LoopbackServer::Redirect(const std::string& path, std::string target) {
    Serve(path, std::move(target), State::kRedirect);
}

void LoopbackServer::Stall(const std::string& path) { Serve(path, "", State::kStall); }

void LoopbackServer::Clear() {
    const std::lock_guard lock(m_State->mutex);
    m_State->answers.clear();
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(m_State->mutex);
    // Hands the list over and leaves an empty one, so each call returns only the requests since
    // the last.
    return std::exchange(m_State->requests, {});
}

std::vector<std::string> LoopbackServer::TakePaths() {
    std::vector<std::string> paths;
    for (const Request& request : TakeRequests()) paths.push_back(request.path);
    return paths;
}

}  // namespace Quorlin
