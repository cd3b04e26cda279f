#pragma once

// Objects and pages share one range of ids. The operation log, page links and the classroom refer
// to them by id, so an id stays taken after its owner has gone.

/// A positive id that nothing in this run has had.
int newObjectId();

/// From now on newObjectId() counts up from `first`, taken or not, so that records can be compared
/// byte for byte; 0 makes ids random again.
void countIdsFrom(int first);

/// Marks an id that came from a record as taken.
void registerId(int id);

bool isRegisteredId(int id);
