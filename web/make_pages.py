#!/usr/bin/env python3
"""Writes the pages around the game with their texts in all seven languages
(from assets/texts/<Language>/*.json) and the version built in:

  make_pages.py ASSETS VERSION OUT_DIR TEMPLATE...

Each template (web/about.html, web/index.html) is written to OUT_DIR under
its own name, with /*NR_TEXTS*/ replaced by the texts its data-text and
t.KEY uses name, /*NR_LANGUAGE_PICK*/ by the game's choice of a language from
the browser's, and @NR_VERSION@ by the version."""
import json
import pathlib
import re
import sys

# The game's languages in its order, with the locale codes that choose them
# (as app/GameSetup.h) and the tag the page's lang gets.
LANGUAGES = [
    ("Japanese", "ja", "ja"), ("English", "en", "en"), ("ChineseTraditional", "zh-hant", "zh-Hant"),
    ("Chinese", "zh", "zh-Hans"), ("Korean", "ko", "ko"), ("Russian", "ru", "ru"), ("Spanish", "es", "es"),
]

# The browser's locales to a language, as the game chooses it (platform/sdl/
# Locale.cpp): the first locale it has, traditional Chinese by script or by
# region, English when none.
PICK = """const LANGUAGE_TAGS = %s;
function pickLanguage(locales) {
  for (const locale of locales) {
    const tags = String(locale).split(/[.@]/)[0].toLowerCase().split(/[-_]/);
    if (tags[0] === 'zh')
      return tags.slice(1).some((t) => ['hant', 'tw', 'hk', 'mo'].includes(t)) ? 'ChineseTraditional' : 'Chinese';
    const found = %s[tags[0]];
    if (found) return found;
  }
  return 'English';
}"""


def main():
    assets, version, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    texts = {}
    for name, _, _ in LANGUAGES:
        table = {}
        for f in sorted((assets / "texts" / name).glob("*.json")):
            table.update(json.loads(f.read_text(encoding="utf-8")))
        texts[name] = table
    tags = {name: tag for name, _, tag in LANGUAGES}
    codes = {code: name for name, code, _ in LANGUAGES if not code.startswith("zh")}
    pick = PICK % (json.dumps(tags), json.dumps(codes))
    out.mkdir(parents=True, exist_ok=True)
    for template in map(pathlib.Path, sys.argv[4:]):
        page = template.read_text(encoding="utf-8")
        keys = sorted(set(re.findall(r'data-text="([a-z_0-9]+)"', page)) | set(re.findall(r"\bt\.([a-z_0-9]+)", page)))
        used = {}
        for name in texts:
            missing = [k for k in keys if k not in texts[name] and k not in texts["English"]]
            if missing:
                sys.exit(f"make_pages.py: {template.name}: no text for {', '.join(missing)}")
            used[name] = {k: texts[name].get(k, texts["English"].get(k)) for k in keys}
        page = page.replace("/*NR_TEXTS*/", json.dumps(used, ensure_ascii=False, separators=(",", ":")))
        page = page.replace("/*NR_LANGUAGE_PICK*/", pick).replace("@NR_VERSION@", version)
        (out / template.name).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
