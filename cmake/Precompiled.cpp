// The translation unit through which Precompiled.h is built once for all floors.
