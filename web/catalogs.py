#!/usr/bin/env python3
"""Turns the program's catalogs into what the page loads.

    catalogs.py PAGE TEMPLATE OUTPUT_FOLDER quarvelo_de.ts quarvelo_en.ts ...

For each language but German (the page's own text) it writes
lang/<language>.json: the German texts mapped to their translations, plural
texts to their list of forms; a menu text with an access key ("&Neues
Spiel") also without it, as the page writes it. From TEMPLATE (lang.js) it
writes lang.js with the list of languages filled in. Every text of PAGE
(index.html) must be in the catalogs, or the build fails: a text added to
the page alone would stay German in every language.
"""
import html.parser
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SOURCE_LANGUAGE = "de"


def language_of(path):
    return re.fullmatch(r"quarvelo_(\w+)\.ts", os.path.basename(path)).group(1)


def text_of(element):
    """The text of a .ts element; a control character is written as <byte value="xd"/>."""
    if element is None:
        return None
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def entries(path):
    table = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = text_of(message.find("source"))
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        forms = [text_of(form) for form in translation.findall("numerusform")]
        text = forms if message.get("numerus") == "yes" else text_of(translation)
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


class PageTexts(html.parser.HTMLParser):
    """The texts a reader sees: text between tags, titles and labels."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts = set()
        self.skip = 0

    def handle_starttag(self, tag, attributes):
        self.skip += tag in ("script", "style")
        for name, value in attributes:
            if name in ("title", "aria-label") and value:
                self.texts.add(value)

    def handle_endtag(self, tag):
        self.skip -= tag in ("script", "style")

    def handle_data(self, data):
        if not self.skip and data.strip():
            self.texts.add(data)


def check_page(page, sources):
    parser = PageTexts()
    with open(page, encoding="utf-8") as file:
        parser.feed(file.read())
    # Key names, signs and numbers read the same in every language.
    missing = sorted(t for t in parser.texts if re.search(r"[a-zäöüß]{2}", t) and t not in sources)
    if missing:
        sys.exit(f"{page}: texts in no catalog: {missing}")


def main():
    page, template, output, *catalogs = sys.argv[1:]
    german = [path for path in catalogs if language_of(path) == SOURCE_LANGUAGE]
    sources = set()
    for path in german:
        sources |= {text_of(m.find("source")) for m in ElementTree.parse(path).getroot().iter("message")}
        sources |= {source.replace("&", "") for source in sources}
    check_page(page, sources)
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
