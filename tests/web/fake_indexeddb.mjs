// A small IndexedDB for node, as much of it as the save store uses (open
// with an upgrade, one object store, readonly and readwrite transactions,
// put, delete, a cursor), with faults a test can switch on: open throws or
// fails or never answers, reading fails, a write transaction aborts with a
// full quota or never ends. Callbacks run from a queue the test drains
// (settle()), so every run is deterministic. Values are copied on put as the
// structured clone of a real database would.

function clone(v) {
  if (v instanceof Uint8Array) return new Uint8Array(v);
  if (v instanceof Date) return new Date(v.getTime());
  if (Array.isArray(v)) return v.map(clone);
  if (v && typeof v === 'object') return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, clone(x)]));
  return v;
}

export function makeFakeIndexedDB() {
  const queue = [];
  const later = (f) => queue.push(f);
  const fake = {
    records: new Map(),  // key -> value, of the one store
    hasStore: false,
    version: 0,
    faults: { openThrows: null, openFails: false, openHangs: false, readFails: false, quota: false, writeHangs: false },
    // Write transactions end in the order they began, as on one store of a
    // real database: one that hangs holds up those after it until released.
    writes: [],
    settle() {
      for (let n = 0; queue.length && n < 100000; ++n) queue.shift()();
    },
    releaseHung() {
      for (const tx of fake.writes) tx.hangs = false;
      later(pump);
    },
    indexedDB: {
      open(name, version) {
        if (fake.faults.openThrows) {
          const e = new Error('refused');
          e.name = fake.faults.openThrows;
          throw e;
        }
        const request = { result: null, error: null };
        later(() => {
          if (fake.faults.openHangs) return;
          if (fake.faults.openFails) {
            request.error = { name: 'UnknownError' };
            return request.onerror && request.onerror();
          }
          request.result = db;
          if (fake.version < version) {
            fake.version = version;
            request.onupgradeneeded && request.onupgradeneeded();
          }
          request.onsuccess && request.onsuccess();
        });
        return request;
      },
    },
  };
  function pump() {
    while (fake.writes.length && !fake.writes[0].hangs) fake.writes.shift().finish();
  }
  const db = {
    objectStoreNames: { contains: () => fake.hasStore },
    createObjectStore() {
      fake.hasStore = true;
      return { createIndex() {} };
    },
    close() {},
    transaction(stores, mode) {
      if (!fake.hasStore) {
        const e = new Error('no store');
        e.name = 'NotFoundError';
        throw e;
      }
      const ops = [];
      const tx = {
        error: null,
        objectStore() {
          return {
            put(value, key) { ops.push(() => fake.records.set(key, clone(value))); },
            delete(key) { ops.push(() => fake.records.delete(key)); },
            openCursor() {
              const request = { result: null };
              const keys = [...fake.records.keys()].sort();
              let i = 0;
              const step = () => {
                if (fake.faults.readFails) {
                  tx.error = { name: 'UnknownError' };
                  return later(() => tx.onerror && tx.onerror());
                }
                request.result = i < keys.length
                  ? { key: keys[i], value: clone(fake.records.get(keys[i])), continue() { ++i; later(step); } }
                  : null;
                request.onsuccess && request.onsuccess();
                if (!request.result) later(() => tx.finish());
              };
              later(step);
              return request;
            },
          };
        },
        finish() {
          if (mode === 'readwrite' && fake.faults.quota) {
            tx.error = { name: 'QuotaExceededError' };
            return tx.onabort && tx.onabort();
          }
          for (const op of ops) op();
          tx.oncomplete && tx.oncomplete();
        },
      };
      if (mode === 'readwrite') {
        tx.hangs = fake.faults.writeHangs;
        fake.writes.push(tx);
        later(pump);
      }
      return tx;
    },
  };
  return fake;
}

// Web Locks for several tabs of one browser: ifAvailable and steal.
export function makeFakeLocks() {
  const held = new Map();  // name -> {reject}
  return {
    request(name, options, callback) {
      return new Promise((resolve, reject) => {
        if (held.has(name) && options.ifAvailable) {
          resolve(callback(null));
          return;
        }
        if (held.has(name) && options.steal) {
          const old = held.get(name);
          const e = new Error('stolen');
          e.name = 'AbortError';
          old.reject(e);
        }
        held.set(name, { reject });
        callback({ name });
      });
    },
  };
}
