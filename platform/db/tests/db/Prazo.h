#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Fails the test and ends the process when a step has not returned in time:
// a statement that holds the program cannot be waited out by the test
// either.
class Prazo {
public:
    explicit Prazo(const char* oQue, std::chrono::seconds prazo);
    ~Prazo();
    Prazo(const Prazo&) = delete;
    Prazo& operator=(const Prazo&) = delete;

private:
    std::mutex m_trava;
    std::condition_variable m_fim;
    bool m_terminou = false;
    std::thread m_vigia;
};
