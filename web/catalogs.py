#!/usr/bin/env python3
"""Turns the program's catalogs into what the page loads.

    catalogs.py TEMPLATE OUTPUT_FOLDER quarvelo_de.ts quarvelo_en.ts ...

For each language but German (the page's own text) it writes
lang/<language>.json: the German texts mapped to their translations, plural
texts to their list of forms; a menu text with an access key ("&Neues
Spiel") also without it, as the page writes it. From TEMPLATE (lang.js) it
writes lang.js with the list of languages filled in.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SOURCE_LANGUAGE = "de"


def language_of(path):
    return re.fullmatch(r"quarvelo_(\w+)\.ts", os.path.basename(path)).group(1)


def entries(path):
    table = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        forms = [form.text or "" for form in translation.findall("numerusform")]
        text = forms if message.get("numerus") == "yes" else (translation.text or "")
        if source in table and table[source] != text:
            sys.exit(f"{path}: {source!r} has two translations")
        table[source] = text
    # The page's menus show no access keys.
    for source, text in list(table.items()):
        if isinstance(text, str) and "&" in source:
            bare_source, bare_text = source.replace("&", ""), text.replace("&", "")
            if table.setdefault(bare_source, bare_text) != bare_text:
                sys.exit(f"{path}: {bare_source!r} has two translations")
    return {source: text for source, text in table.items() if text != source}


def main():
    template, output, *catalogs = sys.argv[1:]
    languages = sorted(language_of(path) for path in catalogs)
    os.makedirs(os.path.join(output, "lang"), exist_ok=True)
    for path in catalogs:
        language = language_of(path)
        if language == SOURCE_LANGUAGE:
            continue
        with open(os.path.join(output, "lang", language + ".json"), "w", encoding="utf-8") as file:
            json.dump(entries(path), file, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    with open(template, encoding="utf-8") as file:
        script = file.read().replace("@CATALOGS@", json.dumps(languages))
    with open(os.path.join(output, "lang.js"), "w", encoding="utf-8") as file:
        file.write(script)


if __name__ == "__main__":
    main()
