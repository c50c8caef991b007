# The two set-up commands of the README (play, test) and the developer targets.
# Every target installs what it needs first through scripts/setup.sh.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ARGS ?=

SERVICES_PORT ?= 8765

.PHONY: setup play test bench sanitize fuzz services clean

setup:
	@bash scripts/setup.sh

build/release/bistro: setup FORCE
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBISTRO_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build/release --target bistro -j $(JOBS)

play: build/release/bistro
	./build/release/bistro $(ARGS)

test: setup
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBISTRO_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

sanitize: setup
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DBISTRO_WERROR=ON -DBISTRO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build/sanitize -j $(JOBS)
	cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build/benchmarks -DCMAKE_BUILD_TYPE=Release -DBISTRO_TESTS=OFF -DBISTRO_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build/benchmarks --target bistro_bench -j $(JOBS)
	mkdir -p build/bench
	./build/benchmarks/bench/bistro_bench --benchmark_out=build/bench/results.json --benchmark_out_format=json $(ARGS)

# The stand-in services on 127.0.0.1 (play against them with ARGS="--services http://127.0.0.1:8765").
services: setup
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBISTRO_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build/release --target bistro-services -j $(JOBS)
	mkdir -p build/services
	./build/release/services/bistro-services --host 127.0.0.1 --port $(SERVICES_PORT) \
	  --db build/services/bistro-services.db --settings services/settings.json

fuzz: setup
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBISTRO_TESTS=OFF -DBISTRO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build build/fuzz --target fuzz_targets -j $(JOBS)

clean:
	rm -rf build

FORCE:
