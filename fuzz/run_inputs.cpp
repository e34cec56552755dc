// Runs a fuzz target over the files named on its command line, once each,
// the way a libFuzzer binary does when given files. Used where the compiler
// has no libFuzzer (the GCC sanitizer build of the test suite), so the saved
// crashers and the corpus still pass through the target under the sanitizers.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int ran = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An exact-size heap copy, so reads past the end are caught.
        std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        std::fprintf(stderr, "Running: %s\n", argv[i]);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++ran;
    }
    std::fprintf(stderr, "Executed %d inputs\n", ran);
    return 0;
}
