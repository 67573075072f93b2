# The two commands of the README: `make run` and `make test`.
.PHONY: run test deps build build-sanitize build-release fuzz format bench package screenshots clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)

# A packager's plain Release build (no preset, so warnings are not errors), of the core and the command
# line: it must build with whatever warnings the compiler has at -O3.
build-release: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_UI=OFF -DVANTRO_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/release -j $(JOBS) --target vantro_core vantro-cli

# The libFuzzer targets, built with clang, each run on a copy of its seed corpus: FUZZ_SECONDS for the
# whole stage (30 s), shared among the targets.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := plist_fuzz:plist rates_fuzz:rates period_file_fuzz:period dday_file_fuzz:dday
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@rm -rf build/fuzz/corpus && mkdir -p build/fuzz/corpus && cp -r tests/fuzz/corpus/* build/fuzz/corpus/
	@each=$$(( $(FUZZ_SECONDS) / $(words $(FUZZ_TARGETS)) )); [ $$each -ge 1 ] || each=1; \
	for pair in $(FUZZ_TARGETS); do \
		target=$${pair%%:*}; corpus=$${pair#*:}; \
		build/fuzz/tests/fuzz/$$target -max_total_time=$$each -print_final_stats=1 \
			-artifact_prefix=build/fuzz/$$target- build/fuzz/corpus/$$corpus 2>build/fuzz/$$target.log || \
			{ tail -40 build/fuzz/$$target.log; exit 1; }; \
		printf '%s: ' $$target; grep -h 'stat::number_of_executed_units' build/fuzz/$$target.log; \
	done

run: build
	@scripts/run-app.sh $(ARGS)

# Every stage (build, tests, installed tree, sanitizers, packager's build, fuzzing), with durations.
test:
	@scripts/test-stages.sh

bench: build
	@for b in build/default/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done

# Every snapshot screen in en_US, de_DE and ko_KR, and contact sheets: build/screenshots/
screenshots: build
	@scripts/screenshots.sh

# The Debian package: build/default/vantro-lite_<version>_<arch>.deb
package: build
	@cd build/default && cpack -G DEB

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	@rm -rf build
