// bistro-services [--host H] [--port N] [--db FILE] [--settings FILE] [--ad-pictures DIR]: serves
// until killed (the ad pictures default to those the build painted).
// Prints "bistro-services listening on http://H:PORT" once the port is bound (with --port 0,
// the free port chosen), so scripts and tests can wait for that line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "services/ServicesServer.h"

int main(int argc, char** argv) {
  services::ServicesOptions options;
  options.adPictures = BISTRO_AD_PICTURES;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--host" && hasValue) options.host = argv[++i];
    else if (arg == "--port" && hasValue) options.port = std::atoi(argv[++i]);
    else if (arg == "--db" && hasValue) options.database = argv[++i];
    else if (arg == "--settings" && hasValue) options.settings = argv[++i];
    else if (arg == "--ad-pictures" && hasValue) options.adPictures = argv[++i];
    else {
      std::cerr << "usage: bistro-services [--host H] [--port N] [--db FILE] [--settings FILE] [--ad-pictures DIR]\n";
      return 2;
    }
  }
  try {
    services::ServicesServer server(options);
    const int port = server.Bind();
    if (port < 0) {
      std::cerr << "bistro-services: cannot listen on " << options.host << ":" << options.port << "\n";
      return 1;
    }
    std::cout << "bistro-services listening on http://" << options.host << ":" << port << std::endl;
    server.Run();
  } catch (const std::exception& error) {
    std::cerr << "bistro-services: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
