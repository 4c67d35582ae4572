// How much of the layout viewport the on-screen keyboard covers at the bottom, kept in the CSS
// variable --keyboard-inset, so what stands at the bottom of the screen (Save) stays above it.
// Browsers without visualViewport keep 0.
export function followKeyboard(root = document.documentElement) {
  const view = window.visualViewport;
  if (!view) {
    return;
  }
  const update = () => {
    const covered = Math.max(0, window.innerHeight - view.height - view.offsetTop);
    root.style.setProperty('--keyboard-inset', `${Math.round(covered)}px`);
  };
  view.addEventListener('resize', update);
  view.addEventListener('scroll', update);
  update();
}
