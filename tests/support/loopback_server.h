#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorlin {

/// A real HTTP server on a free loopback port. A path that it was not told about is a 404.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> form;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string target);
    /// Takes the request, and says nothing until the path is served otherwise or the server ends.
    void Stall(const std::string& path);
    /// Forgets every path.
    void Clear();

    /// What came in since the last call of either.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakePaths();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin
