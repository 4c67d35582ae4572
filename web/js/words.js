// The page's words: every text a user reads is written once in the C++ code (web/page_texts.cpp
// for the page's own, words/messages.h for those the window and qtrvctl say too) and said by it
// in the language in use, its numbered places filled. A name no text has fails at once.
let core = null;

// The WebAssembly module that says the texts, once it is loaded.
export function useWords(loaded) {
  core = loaded;
}

function said(name, places, count) {
  const text = core.sayText(name, places.map(String), count);
  if (text === null) {
    throw new Error(`no text named ${name} takes ${places.length} place(s)${
      count >= 0 ? ' and a count' : ''}`);
  }
  return text;
}

// The text `name` with its places: say('kCannotOpen', port, why).
export function say(name, ...places) {
  return said(name, places, -1);
}

// A counted text (%n) in the form for `count`.
export function sayCount(name, count, ...places) {
  return said(name, places, count);
}

// `element` shows `text`, whose "&" marks its access key ("&Save"): the key underlined and
// pressed with Alt, on the element or on the control named by its data-key-for.
export function showWithKey(element, text) {
  const at = text.search(/&[^&]/);
  const target = element.dataset.keyFor ? document.getElementById(element.dataset.keyFor) : element;
  if (at < 0) {
    element.textContent = text.replaceAll('&&', '&');
    target.removeAttribute('accesskey');
    return;
  }
  const key = document.createElement('u');
  key.textContent = text[at + 1];
  element.replaceChildren(text.slice(0, at).replaceAll('&&', '&'), key,
    text.slice(at + 2).replaceAll('&&', '&'));
  target.accessKey = text[at + 1].toLowerCase();
}

// The document's own texts, named where they stand: data-text (the element's text, with its
// access key), data-label (its accessible name), data-description (its description);
// data-places gives a text's places, split at "|".
export function sayDocumentTexts(root = document) {
  const placesOf = (element) => (element.dataset.places ?? '').split('|').filter((p) => p !== '');
  for (const element of root.querySelectorAll('[data-text]')) {
    showWithKey(element, say(element.dataset.text, ...placesOf(element)));
  }
  for (const element of root.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', say(element.dataset.label));
  }
  for (const element of root.querySelectorAll('[data-description]')) {
    element.setAttribute('aria-description', say(element.dataset.description));
  }
}
