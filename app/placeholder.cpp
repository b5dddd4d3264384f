// quarvik_app needs one source of its own until the shell adds its files.
namespace { [[maybe_unused]] int quarvikAppPlaceholder = 0; }
