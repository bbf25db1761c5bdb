#pragma once

#include "results/lenexrecords.h"

// Receives what a LENEX file holds, in file order, while it is read. A meet's sessions and events come
// before its clubs in a well-formed file, but a receiver must not count on it: a result may name an event
// that comes later. Every record passed in lives only for the call.
class ILenexVisitor
{
public:
    virtual ~ILenexVisitor() = default;

    virtual void meetStarted(const TLenexMeet &meet) = 0;
    // sessionIndex counts the meet's sessions from 0.
    virtual void session(int sessionIndex, const TLenexSession &session) = 0;
    // Called when the event's element ends, so its swim style is known.
    virtual void event(const TLenexEvent &event) = 0;
    virtual void club(const TLenexClub &club) = 0;
    virtual void athlete(const TLenexAthlete &athlete) = 0;
    // A result of the athlete last passed to athlete(), swum for the club last passed to club().
    virtual void athleteResult(const TLenexResult &result) = 0;
    virtual void relay(const TLenexRelay &relay) = 0;
    // A result of the relay last passed to relay().
    virtual void relayResult(const TLenexResult &result) = 0;
    virtual void meetFinished() = 0;
};
