# Every library comes from the system; tools/setup/debian-packages.txt names the packages.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_library(KELMORA_TINYGLTF tinygltf REQUIRED)
find_program(KELMORA_NODE node REQUIRED)

pkg_check_modules(Stage REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 harfbuzz)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
