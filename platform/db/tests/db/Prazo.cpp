/*
 * A watcher thread waits on the condition until the destructor sets the flag; if the deadline
 * passes first, it prints the step's name and ends the process with status 1.
 */
#include "Prazo.h"

#include <cstdio>
#include <cstdlib>

Prazo::Prazo(const char* oQue, std::chrono::seconds prazo)
    : m_vigia([this, oQue, prazo] {
          std::unique_lock trava(m_trava);
          if (!m_fim.wait_for(trava, prazo, [this] { return m_terminou; })) {
              std::fprintf(stderr, "FALHA: %s não voltou em %lld s\n", oQue, static_cast<long long>(prazo.count()));
              std::fflush(stderr);
              std::_Exit(1);
          }
      })
{
}

Prazo::~Prazo()
{
    {
        const std::lock_guard trava(m_trava);
        m_terminou = true;
    }
    m_fim.notify_one();
    m_vigia.join();
}
