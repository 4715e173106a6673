#pragma once

#include <QString>
#include <memory>

class Andamento;

// The progress window of a data correction: captioned "Atualização do banco
// de dados" and shown modeless while it lives, one pass's row count as the
// bar's maximum, and per row the count, the action, the bar, the share in
// "###,#%", one repaint and one yield. Unloaded however the step ends.
class ProgressoDoPasso {
public:
    ProgressoDoPasso();
    ~ProgressoDoPasso();
    ProgressoDoPasso(const ProgressoDoPasso&) = delete;
    ProgressoDoPasso& operator=(const ProgressoDoPasso&) = delete;

    // A new pass of `linhas` rows; an empty pass leaves the maximum as it was.
    void passo(long linhas);
    void linha(const QString& acao);

private:
    std::unique_ptr<Andamento> m_janela;
    long m_contador = 0;
};
