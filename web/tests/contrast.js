// Every text the page shows, measured against what stands behind it: the WCAG 2 contrast ratio of
// its computed colour to the first background that is not transparent among it and its
// ancestors (half-transparent ones laid over it); a gradient gives each of its stops. Captions of
// disabled controls are left out: WCAG exempts inactive controls, and the page dims them as the
// window does. The indicator's outline, no text, is to stand 3:1 against the window (WCAG's
// rule for the parts of a control). Run by test_page.py on the element named by its selector
// (arguments[0]) and what it holds; answers [{what, colour, background, ratio, least}].
((root) => {
  const parse = (text) => {
    const m = /rgba?\(([\d.]+),?\s*([\d.]+),?\s*([\d.]+)(?:\s*[,/]\s*([\d.]+))?\)/.exec(text);
    return m ? [+m[1], +m[2], +m[3], m[4] === undefined ? 1 : +m[4]] : null;
  };
  const over = (top, under) => {
    const a = top[3];
    return [0, 1, 2].map((i) => top[i] * a + under[i] * (1 - a)).concat(1);
  };
  const luminance = (c) => {
    const [r, g, b] = c.slice(0, 3).map((v) => {
      const s = v / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const ratio = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  const hex = (c) => '#' + c.slice(0, 3).map((v) => Math.round(v).toString(16).padStart(2, '0')).join('');
  // The backgrounds behind an element: one colour, or each stop of a gradient.
  const backgrounds = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      const style = getComputedStyle(e);
      const stops = style.backgroundImage.includes('gradient')
        ? style.backgroundImage.match(/rgba?\([^)]*\)/g).map(parse) : [];
      if (stops.length > 0) {
        return stops.map((stop) => layers.reduceRight((under, top) => over(top, under), stop));
      }
      const colour = parse(style.backgroundColor);
      if (colour && colour[3] > 0) {
        if (colour[3] === 1) {
          return [layers.reduceRight((under, top) => over(top, under), colour)];
        }
        layers.push(colour);
      }
    }
    return [layers.reduceRight((under, top) => over(top, under), [255, 255, 255, 1])];
  };
  const name = (e) => e.id ? `#${e.id}` : `${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 30)}"`
    + (e.parentElement && e.parentElement.id ? ` in #${e.parentElement.id}` : '');
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
  const carriesText = (e) => (e.tagName === 'INPUT' ? e.type === 'text' && e.value.trim() !== ''
    : [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''));
  const pairs = [];
  const measure = (e, what, colourText, least = 4.5, behind = e) => {
    const colour = parse(colourText);
    for (const background of backgrounds(behind)) {
      const seen = over(colour, background);
      pairs.push({ what, colour: hex(seen), background: hex(background), least,
        ratio: Math.round(ratio(seen, background) * 100) / 100 });
    }
  };
  const options = (e) => e.tagName === 'OPTION' && shown(e.closest('select'));
  for (const e of [root, ...root.querySelectorAll('*')]) {
    if ((!shown(e) && !options(e)) || e.matches(':disabled') || e.closest(':disabled')) {
      continue;
    }
    if (carriesText(e)) {
      // The fill colour where it is set, as the text is painted in it (else it is the colour).
      measure(e, name(e), getComputedStyle(e).webkitTextFillColor || getComputedStyle(e).color);
    }
    for (const pseudo of ['::before', '::after']) {
      const style = getComputedStyle(e, pseudo);
      if (style.content !== 'none' && style.content !== 'normal' && style.content !== '""') {
        measure(e, name(e) + pseudo, style.color);
      }
    }
  }
  const indicator = root.querySelector('.indicator');
  if (indicator && shown(indicator)) {
    measure(indicator, `#${indicator.id} outline`, getComputedStyle(indicator).borderTopColor, 3,
      indicator.parentElement);
  }
  return pairs;
})(document.querySelector(arguments[0]))
