#pragma once
// IMeshModifier: a component that rewrites the mesh of the graphic on its object. After the
// graphic's OnPopulateMesh, every enabled component on the same object that implements this is
// called in component order with the builder; each sees what the previous one left. A modifier
// whose output depends on its own settings calls Graphic::SetVerticesDirty when they change.

namespace Engine {

class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

}  // namespace Engine
