// The library needs one source of its own until its folders add theirs.
namespace { [[maybe_unused]] int brenwickObjectsPlaceholder = 0; }
