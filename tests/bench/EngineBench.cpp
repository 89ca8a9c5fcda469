#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>
