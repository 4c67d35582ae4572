// How much of the layout viewport the on-screen keyboard covers at the bottom, kept in the CSS
// variable --keyboard-inset, so what stands at the bottom of the screen (Save) stays above it.
// Browsers without visualViewport keep 0.
export function followKeyboard(root = document.documentElement) {
  const view = window.visualViewport;
  if (!view) {
    return;
  }
  // Set only when it changes: an unchanged value would make the browser lay the page out again.
  let shown = 0; // the style sheet's own default
  const update = () => {
    const covered = Math.round(Math.max(0, window.innerHeight - view.height - view.offsetTop));
    if (covered !== shown) {
      shown = covered;
      root.style.setProperty('--keyboard-inset', `${covered}px`);
    }
  };
  view.addEventListener('resize', update);
  view.addEventListener('scroll', update);
  update();
}
