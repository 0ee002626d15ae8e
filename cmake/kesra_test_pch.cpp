// The empty program that owns the test programs' shared precompiled headers
// (kesra_test_pch_targets in cmake/kesra.cmake). It is never built on its own.
