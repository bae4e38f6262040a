#pragma once
// Child control identifiers; the number after the name's prefix is the control's own number.
namespace sorane::ids {

inline constexpr int kCommand1 = 101;  // "Play"
inline constexpr int kCommand2 = 102;  // "Stop"
inline constexpr int kCommand3 = 103;  // "Prev"
inline constexpr int kCommand4 = 104;  // "Next"
inline constexpr int kCommand5 = 105;  // "Eject"
inline constexpr int kCommand6 = 106;  // "PL"
inline constexpr int kCommand7 = 107;  // "Option"
inline constexpr int kLabel1 = 201;
inline constexpr int kLabel2 = 202;
inline constexpr int kLabel3 = 203;
inline constexpr int kLabel4 = 204;
inline constexpr int kLabel5 = 205;
inline constexpr int kList1 = 301;
inline constexpr int kCheck1 = 401;
inline constexpr int kCheck2 = 402;

inline constexpr UINT_PTR kTimer1 = 1;  // playback monitor, 500 ms
inline constexpr UINT_PTR kTimer2 = 2;  // hot-key poll, 100 ms

}  // namespace sorane::ids
