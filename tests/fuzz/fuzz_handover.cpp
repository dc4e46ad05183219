#include "fuzzreaders.h"
#include "platform/handovermessage.h"

using HandOverMessage::Reading;

// The running copy judges each client's bytes as they grow, trusting none of them: a message is read
// only as the one its path and activation token send, and what can no longer become a message never
// does.
void readHandOverMessage(const QByteArray& received)
{
    const Reading reading = HandOverMessage::decode(received);
    if (reading.status == Reading::Status::Complete) {
        check(HandOverMessage::encode(reading.path, reading.activationToken) == received,
              "a message read is what its path and token send");
        check(reading.path.isAbsolute() && reading.path.bytes().size() < HandOverMessage::LongestPath,
              "a path read is absolute and fits the system");
        check(reading.activationToken.size() <= HandOverMessage::LongestToken &&
                  !reading.activationToken.contains('\n') && !reading.activationToken.contains('\0'),
              "a token read keeps to its line and its length");
        check(HandOverMessage::decode(received.first(received.size() - 1)).status ==
                  Reading::Status::Incomplete,
              "a message less its last byte is unfinished");
    } else {
        check(reading.path.isEmpty() && reading.activationToken.isEmpty(),
              "only a whole message has a path or a token");
    }
    // Invalid stays invalid, and a whole message followed by anything is invalid too.
    if (reading.status != Reading::Status::Incomplete)
        check(HandOverMessage::decode(received + 'x').status == Reading::Status::Invalid,
              "nothing after the end of a message, or of a wrong one, makes it right");
}
