# owned by the app work; see CMakeLists.txt
