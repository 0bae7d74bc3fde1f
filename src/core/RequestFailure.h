#pragma once
// The words for a device request that brought no usable reply, shared by every step of both
// device channels: a request that never left says so and why, a reply that came short says
// how short, and a wait that the connection's end cut off says that. The steps keep their own
// "no return" and "return error code" texts; these cover what those texts would misstate.

#include <QString>

// "<phrase> was not sent. <reason>": the request never left (not connected, not logged in,
// another request waiting...).
QString requestNotSentText(const QString& phrase, const QString& reason);

// "<phrase> reply too short (<got> bytes, <needed> expected).": a reply came, without the
// fields the step reads.
QString replyTooShortText(const QString& phrase, qsizetype got, qsizetype needed);

// A step's own "no return" text, followed by why the wait ended early when it did (the
// connection ended during the request).
QString noReturnText(const QString& noReturn, const QString& reason);
