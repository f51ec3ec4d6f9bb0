#!/usr/bin/env python3
"""Finishes the built page in SITE for hosting:
- renders the app icons from the SVG icon,
- draws the start window into the page (start_view.mjs) and writes the
  style sheets and its own scripts (language, layout, service worker) into it,
- gives every file a content revision (?v=...) where the others name it, so
  that a web server may keep them for a year,
- writes the service worker with the list of files to keep for offline use,
- writes a gzip and a brotli copy beside every file that compresses.
Usage: finish_site.py SITE ICON_SVG SERVICE_WORKER_TEMPLATE"""
import hashlib
import json
import os
import re
import subprocess
import sys

site, icon, worker_template = sys.argv[1:4]

BACKGROUND = '#121418'  # the dark ground of the icon's own artwork
COMPRESSED = ('.gz', '.br')
# Files that name others, in the order in which their revisions settle:
# each may name those before it.
NAMING = ['artwork.css', 'page.css', 'layout.css', 'quarvelo.js', 'page.js', 'layout.js',
          'manifest.webmanifest', 'index.html']
NEVER_REVISED = {'index.html', 'sw.js'}


def run(*command):
    subprocess.run(command, check=True)


def render_icons():
    for size in (192, 512):
        run('rsvg-convert', '-w', str(size), '-h', str(size), '-o', os.path.join(site, f'icon-{size}.png'), icon)
    # The maskable icon keeps the picture inside the inner circle every mask leaves.
    with open(icon, encoding='utf-8') as f:
        svg = f.read()
    inner = re.sub(r'^.*?<svg[^>]*>|</svg>\s*$', '', svg, flags=re.S)
    padded = ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="-7 -7 54 54">'
              f'<rect x="-7" y="-7" width="54" height="54" fill="{BACKGROUND}"/>{inner}</svg>')
    source = os.path.join(site, 'icon-maskable.svg.tmp')
    with open(source, 'w', encoding='utf-8') as f:
        f.write(padded)
    run('rsvg-convert', '-w', '512', '-h', '512', '-o', os.path.join(site, 'icon-maskable-512.png'), source)
    os.remove(source)


def site_files():
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, '/')
            if not path.endswith(COMPRESSED):
                files.append(path)
    return sorted(files)


def revision(path):
    with open(os.path.join(site, path), 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()[:12]


def name_revisions(path, revisions):
    """Replaces each mention of a site file in PATH by its revised name;
    a revision from an earlier build is replaced too."""
    full = os.path.join(site, path)
    with open(full, encoding='utf-8') as f:
        text = f.read()
    names = sorted(revisions, key=len, reverse=True)
    pattern = re.compile(r'(?<![\w./-])(' + '|'.join(re.escape(n) for n in names) + r')(\?v=[0-9a-f]+)?(?![\w-])')
    text = pattern.sub(lambda m: f'{m.group(1)}?v={revisions[m.group(1)]}', text)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)


def inline_start(revisions):
    """Writes the style sheets and the page's own small scripts into the page
    itself, so that the start window needs no second round trip to the
    server: a script fetched ahead of it held it up by one (the language
    script blocks the parser), and on a busy machine each further request
    answered during the first frame delayed it too."""
    full = os.path.join(site, 'index.html')
    with open(full, encoding='utf-8') as f:
        html = f.read()

    def contents(name):
        with open(os.path.join(site, name), encoding='utf-8') as f:
            return f.read()
    html = re.sub(r'<link rel="stylesheet" href="([\w.-]+\.css)(\?v=[0-9a-f]+)?">',
                  lambda m: f'<style>\n{contents(m.group(1))}</style>', html)
    # The language script runs where it stands, before the page is parsed.
    html = re.sub(r'<script src="(lang\.js)(\?v=[0-9a-f]+)?"></script>',
                  lambda m: f'<script>\n{contents(m.group(1))}</script>', html)
    # The deferred ones run once the page is parsed: at its end, in their order.
    deferred = re.compile(r'<script src="([\w.-]+\.js)(\?v=[0-9a-f]+)?" defer></script>\n')
    scripts = [m.group(1) for m in deferred.finditer(html)]
    html = deferred.sub('', html)
    html = html.replace('</body>', ''.join(f'<script>\n{contents(name)}</script>\n' for name in scripts) + '</body>')
    with open(full, 'w', encoding='utf-8') as f:
        f.write(html)


def compress(path):
    full = os.path.join(site, path)
    for suffix, command in (('.gz', ['gzip', '-9', '-n', '-k', '-f']), ('.br', ['brotli', '-q', '11', '-k', '-f'])):
        copy = full + suffix
        run(*command, full)
        # A copy that saves nothing is left out; the server sends the file itself.
        if os.path.getsize(copy) >= os.path.getsize(full):
            os.remove(copy)


def main():
    for folder, _, names in os.walk(site):
        for name in names:
            if name.endswith(COMPRESSED):
                os.remove(os.path.join(folder, name))
    render_icons()
    # The start window, drawn by the game ahead of it.
    run('node', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'start_view.mjs'), site)
    files = [p for p in site_files() if p != 'sw.js']
    revisions = {}
    for path in files:
        if path not in NAMING:
            revisions[path] = revision(path)
    for path in NAMING:
        if path == 'index.html':
            inline_start(revisions)
        name_revisions(path, revisions)
        if path not in NEVER_REVISED:
            revisions[path] = revision(path)
    page = revision('index.html')
    # The page is kept under the folder's own address, the rest under their revised names.
    precache = [{'url': './', 'revision': page}] + [
        {'url': f'{p}?v={r}', 'revision': r} for p, r in sorted(revisions.items())]
    version = hashlib.sha256(json.dumps(precache).encode()).hexdigest()[:12]
    with open(worker_template, encoding='utf-8') as f:
        template = f.read()
    with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(f'const kVersion = {json.dumps(version)};\n'
                f'const kPrecache = {json.dumps(precache, indent=1)};\n' + template)
    for path in site_files():
        if not path.endswith('.png'):
            compress(path)


main()
