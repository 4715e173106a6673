#pragma once

#include <functional>
#include <memory>
#include <utility>

// The factory a program installs for a window that library code opens by
// itself; tests install a recording face, headless runs none.
template <class Janela>
class FabricaDeJanela {
public:
    using Fabrica = std::function<std::unique_ptr<Janela>()>;

    // Installs the process's factory (an empty one removes it); returns the
    // one it replaces.
    static Fabrica instalar(Fabrica fabrica) { return std::exchange(instalada(), std::move(fabrica)); }

protected:
    // A window of the installed factory, or the face that shows nothing.
    template <class SemJanela> static std::unique_ptr<Janela> criarOu()
    {
        if (const Fabrica& fabrica = instalada())
            return fabrica();
        return std::make_unique<SemJanela>();
    }

    static Fabrica& instalada()
    {
        static Fabrica fabrica;
        return fabrica;
    }
};
