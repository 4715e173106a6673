#pragma once

#include <QString>
#include <functional>
#include <memory>

// The other firm's reader of the local cheque database: given the database
// file, it answers a document's consultation as a text of fixed positions.
// This computer has no such component unless one is installed; without it,
// the first use fails as a component that is not installed.
class ComponenteIntDtc {
public:
    virtual ~ComponenteIntDtc();

    virtual void setBanco(const QString& caminho) = 0;
    virtual QString VALIDA(QString& documento) = 0;

    using Fabrica = std::function<std::unique_ptr<ComponenteIntDtc>()>;
    // A new component, one per consultation.
    static std::unique_ptr<ComponenteIntDtc> criar();
    // Installs the component's maker (an empty one restores the absent
    // component) and returns the one it replaces.
    static Fabrica instalar(Fabrica fabrica);
};
