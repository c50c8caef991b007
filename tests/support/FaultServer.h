// Small misbehaving HTTP servers on a free loopback port, for the web-request fault tests.
// Each runs on a thread of its own (a test peer, not game code) and stops with the object.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

// One thread polls the listener, the wake pipe and the open connections, and keeps each
// connection's progress in _clients. The constructor is done listening before it returns, so a
// test may connect at once. After construction the owning thread leaves _clients alone until it
// has joined the server thread, which is why the map needs no lock.
class FaultServer {
 public:
  enum class Mode {
    Answer,        // a 200 answer with the given body
    NeverAnswers,  // accepts, reads, never writes
    Trickle,       // announces a body and sends one byte a second
    Huge,          // streams 50 MB with no length announced
    RedirectLoop,  // sends every request back to itself
    SelfSignedTls, // speaks TLS with a certificate no one trusts
  };

  explicit FaultServer(Mode mode, std::string body = "") : _mode(mode), _body(std::move(body)) {
    _listener = Listen(_port);
    if (::pipe(_wake) != 0) throw std::runtime_error("fault server: no pipe");
    if (_mode == Mode::SelfSignedTls) MakeTls();
    // Started last, because Serve() uses the listener, the pipe and the TLS context from its first
    // round.
    _thread = std::thread([this] { Serve(); });
  }
  ~FaultServer() {
    _stop = true;
    // Wakes poll() at once; otherwise stopping could wait for its timeout of up to a second. The
    // flag is set first, so the woken loop sees it.
    [[maybe_unused]] ssize_t ignored = ::write(_wake[1], "x", 1);
    // The descriptors and the TLS context may be released only after this, when the thread no
    // longer uses them.
    _thread.join();
    for (auto& [fd, client] : _clients) ::close(fd);
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
    if (_tls != nullptr) SSL_CTX_free(_tls);
  }
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  int Port() const { return _port; }
  std::string Url(std::string_view path = "/") const {
    return std::string(_mode == Mode::SelfSignedTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) +
           std::string(path);
  }
  // A loopback port nothing listens on (bound once, then released).
  static int RefusedPort() {
    int port = 0;
    ::close(Listen(port));
    return port;
  }

 private:
  struct Client {
    std::string received;
    bool answered = false;
    std::string pending;        // bytes still to write
    std::size_t streamed = 0;   // Huge: body bytes sent so far
    std::chrono::steady_clock::time_point lastTrickle{};
  };

  static int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("fault server: cannot listen on loopback");
    port = ntohs(address.sin_port);
    return fd;
  }

  void MakeTls() {
    _tls = SSL_CTX_new(TLS_server_method());
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name and the certificate is signed with its own key, so no
    // authority vouches for it. It is valid for 3600 seconds from now.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(_tls, certificate);
    SSL_CTX_use_PrivateKey(_tls, key);
    // The context holds its own references to both, so the local ones are released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
  }

  // The TLS handshake, which the client breaks off when it checks the certificate.
  void Handshake(int fd) {
    // The handshake runs on the serving thread with a blocking socket; a client that falls silent
    // would otherwise hold up the loop, and the destructor's join, without end.
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(_tls);
    SSL_set_fd(ssl, fd);
    // The result is not looked at: the connection is closed whether the handshake succeeds or not.
    SSL_accept(ssl);
    SSL_free(ssl);
    ::close(fd);
  }

  void Serve() {
    while (!_stop) {
      // Rebuilt each round, with clients from index 2 on. A client accepted in this round is
      // polled from the next one.
      std::vector<pollfd> fds{{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
      for (auto& [fd, client] : _clients)
        fds.push_back({fd, static_cast<short>(POLLIN | (WantsToWrite(client) ? POLLOUT : 0)), 0});
      ::poll(fds.data(), fds.size(), _mode == Mode::Trickle ? 100 : 1000);
      if (_stop) return;
      if (fds[0].revents & POLLIN) Accept();
      // Steps every client, even one without events, because Trickle sends by the clock; that is
      // also why its poll timeout is 100 ms instead of 1000. A step drops only its own client, so
      // the later lookups still succeed.
      for (std::size_t i = 2; i < fds.size(); ++i) Step(fds[i].fd, fds[i].revents);
    }
  }

  void Accept() {
    const int fd = ::accept(_listener, nullptr, nullptr);
    if (fd < 0) return;
    if (_mode == Mode::SelfSignedTls) return Handshake(fd);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    _clients.emplace(fd, Client{});
  }

  // Write readiness is not asked for an idle client, since a socket with room would make poll()
  // return at once, again and again. Huge counts as soon as it is answered because Step() refills
  // its pending bytes.
  bool WantsToWrite(const Client& client) const {
    return !client.pending.empty() || (_mode == Mode::Huge && client.answered);
  }

  void Step(int fd, short events) {
    Client& client = _clients.at(fd);
    if (events & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[4096];
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      // Zero means the peer has closed, a negative value an error. If the socket is also writable
      // the step goes on, and a failing send drops the client instead.
      if (got <= 0 && !(events & POLLOUT)) return Drop(fd);
      if (got > 0) client.received.append(buffer, static_cast<std::size_t>(got));
    }
    if (!client.answered && RequestComplete(client.received)) Answer(client);
    // lastTrickle starts at the clock's epoch, so the first byte is normally due right after the
    // headers.
    if (_mode == Mode::Trickle && client.answered &&
        std::chrono::steady_clock::now() - client.lastTrickle >= std::chrono::seconds(1)) {
      client.pending += 'x';
      client.lastTrickle = std::chrono::steady_clock::now();
    }
    // The next block is made only when the last is fully sent, so at most 64 KiB waits per client;
    // 800 blocks make up the 50 MiB.
    if (_mode == Mode::Huge && client.answered && client.pending.empty() && client.streamed < kHugeBytes) {
      client.pending.assign(64 * 1024, 'x');
      client.streamed += client.pending.size();
    }
    if (!client.pending.empty()) {
      // MSG_NOSIGNAL turns a write to a closed peer into an error; the default SIGPIPE would end
      // the test program. A partial send leaves the rest in pending for a later round.
      const ssize_t sent = ::send(fd, client.pending.data(), client.pending.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno != EAGAIN) return Drop(fd);
      if (sent > 0) client.pending.erase(0, static_cast<std::size_t>(sent));
    }
  }

  static bool RequestComplete(const std::string& received) {
    const std::size_t end = received.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::size_t length = 0;
    const std::size_t header = received.find("Content-Length: ");
    // The header counts only before the blank line, so the same text in a body is ignored; 16 is
    // the length of "Content-Length: ". With the blank line at 60 and a length of 5, the request
    // is complete at 69 bytes.
    if (header != std::string::npos && header < end) length = std::stoul(received.substr(header + 16));
    return received.size() >= end + 4 + length;
  }

  void Answer(Client& client) {
    client.answered = true;
    switch (_mode) {
      case Mode::Answer:
        client.pending = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(_body.size()) + "\r\n\r\n" + _body;
        break;
      // At one byte a second the announced 100000 bytes would take over 27 hours, so the client's
      // own time limit has to end the request.
      case Mode::Trickle: client.pending = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"; break;
      // With no length given, only the closing of the connection could mark the end of the body.
      case Mode::Huge: client.pending = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"; break;
      case Mode::RedirectLoop:
        client.pending = "HTTP/1.1 302 Found\r\nLocation: " + Url("/again") + "\r\nContent-Length: 0\r\n\r\n";
        // Forgets the request so that the same connection can bring the next one and be redirected
        // again.
        client.received.clear();
        client.answered = false;
        break;
      case Mode::NeverAnswers:
      case Mode::SelfSignedTls: break;
    }
  }

  void Drop(int fd) {
    ::close(fd);
    // Destroys the Client that Step() holds by reference, so Step() returns at once after calling
    // this.
    _clients.erase(fd);
  }

  static constexpr std::size_t kHugeBytes = 50u * 1024 * 1024;

  Mode _mode;
  std::string _body;
  int _port = 0;
  int _listener = -1;
  // The thread polls the read end [0]; the destructor writes to [1].
  int _wake[2] = {-1, -1};
  SSL_CTX* _tls = nullptr;
  std::map<int, Client> _clients;
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

}  // namespace testsupport
