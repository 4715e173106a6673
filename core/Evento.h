#pragma once

#include <functional>
#include <vector>

// A light event of a value object: listeners are called in the order they
// connected. Copying an object does not copy who listens to it.
template <class... Args>
class Evento {
public:
    using Ouvinte = std::function<void(Args...)>;

    Evento() = default;
    Evento(const Evento&) {}
    Evento& operator=(const Evento&) { return *this; }

    int conectar(Ouvinte f)
    {
        m_ouvintes.push_back({++m_proximo, std::move(f)});
        return m_proximo;
    }
    void desconectar(int id)
    {
        std::erase_if(m_ouvintes, [id](const auto& o) { return o.first == id; });
    }
    void operator()(Args... args) const
    {
        const auto copia = m_ouvintes;  // a listener may disconnect itself
        for (const auto& o : copia)
            o.second(args...);
    }

private:
    std::vector<std::pair<int, Ouvinte>> m_ouvintes;
    int m_proximo = 0;
};
