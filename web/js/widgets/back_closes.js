// The phone's back gesture (or the browser's Back) closes an open dialog before it leaves the
// page: opening one adds a step to the tab's history, and Back takes that step back.

// Call when `dialog` opens; `close()` is what Back does to it. Returns what to call when the
// dialog closed some other way, which takes the added step off again.
export function closeOnBack(close) {
  let open = true;
  const back = () => {
    if (open) {
      open = false;
      window.removeEventListener('popstate', back);
      close();
    }
  };
  window.history.pushState({ dialog: true }, '');
  window.addEventListener('popstate', back);
  return () => {
    if (open) {
      open = false;
      window.removeEventListener('popstate', back);
      window.history.back();
    }
  };
}
