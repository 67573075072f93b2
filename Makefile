# The two commands of the README: `make run` and `make test`.
.PHONY: run test deps build build-sanitize format bench package screenshots clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)

run: build
	@scripts/run-app.sh $(ARGS)

test: build
	@ctest --preset default
	@scripts/check-install.sh
	@$(MAKE) --no-print-directory build-sanitize
	@ctest --preset sanitize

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
