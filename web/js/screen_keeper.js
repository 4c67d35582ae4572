// Keeps the screen on while a link is open (Screen Wake Lock): the browser lets go of the lock
// when the page is hidden, so it is taken again when the page is seen again. A browser without
// it, or one that refuses (battery saver), loses nothing but the lock.
export class ScreenKeeper {
  constructor() {
    this.wanted = false;
    this.lock = null;
    this.asking = null;
    document.addEventListener('visibilitychange', () => {
      if (this.wanted && document.visibilityState === 'visible') {
        this.take();
      }
    });
  }

  keep() {
    this.wanted = true;
    return this.take();
  }

  release() {
    this.wanted = false;
    const { lock } = this;
    this.lock = null;
    if (lock) {
      lock.release().catch(() => {});
    }
  }

  async take() {
    if (this.lock || this.asking || !('wakeLock' in navigator)) {
      return;
    }
    try {
      this.asking = navigator.wakeLock.request('screen');
      const lock = await this.asking;
      if (!this.wanted) {
        lock.release().catch(() => {});
        return;
      }
      this.lock = lock;
      lock.addEventListener('release', () => {
        if (this.lock === lock) {
          this.lock = null;
        }
      });
    } catch {
      // Refused now (the page hidden, the battery low): taken again when the page is seen.
    } finally {
      this.asking = null;
    }
  }
}
